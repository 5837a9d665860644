#!/usr/bin/env bash
# The one list of Debian 12 packages that building, running and testing Saffrel needs.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends \
  build-essential cmake pkg-config git ca-certificates \
  clang libclang-rt-14-dev \
  qtbase5-dev qttools5-dev qttools5-dev-tools qtmultimedia5-dev libqt5multimedia5-plugins \
  libqt5svg5-dev qttranslations5-l10n \
  libjansson-dev libpugixml-dev zlib1g-dev libcurl4-openssl-dev libarchive-dev libidn2-dev \
  libavformat-dev libavcodec-dev libavfilter-dev libavutil-dev libswresample-dev libswscale-dev \
  ffmpeg yt-dlp \
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev \
  qt5-image-formats-plugins desktop-file-utils \
  curl aria2 nginx xvfb xauth openbox xdotool x11-utils fonts-dejavu fonts-noto-cjk fonts-thai-tlwg

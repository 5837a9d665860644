# Precompiled headers: the standard library, GoogleTest and Qt headers that the tests and the
# window libraries include, compiled once per kind of target and reused (REUSE_FROM) by every
# target of that kind. saffrel_use_pch(<target> <kind>) picks the kind: TEST (the tests
# without windows), GUI_TEST (window tests), WINDOW_TEST (tests of the main window, which
# also link Qt Network and Qt Multimedia) or WIDGETS (the window libraries).
#
# Reuse needs the same compiler flags and the same definitions of the macros the headers
# look at, in host and user: each kind's host is a target of the same type (executable for
# the tests, static library for the libraries) linking the same Qt modules, and a user that
# differs only goes without (GCC then reads the headers themselves). A compiler cache cannot store compilations that use a precompiled header without
# settings of its own, so a build through a compiler launcher (ccache) goes without, and so
# does clang, which refuses a precompiled header made with other macro definitions.
set(saffrel_pch_default ON)
if(CMAKE_CXX_COMPILER_LAUNCHER OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(saffrel_pch_default OFF)
endif()
option(SAFFREL_PCH "Precompiled headers for the tests and the window libraries" ${saffrel_pch_default})

set(SAFFREL_PCH_STD
  <algorithm> <atomic> <chrono> <cstdint> <cstdlib> <filesystem> <fstream> <functional> <map>
  <memory> <mutex> <set> <sstream> <string> <thread> <vector>)
set(SAFFREL_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)
set(SAFFREL_PCH_QT_WIDGETS
  <QObject> <QString> <QStringList> <QVariant> <QCoreApplication> <QTimer> <QDir> <QFile>
  <QPointer> <QApplication> <QWidget> <QLabel> <QPushButton> <QAction> <QMenu> <QDialog>)
set(SAFFREL_PCH_QT_TEST <QTest> <QSignalSpy>)

# Creates the host of a kind on first use: a target that builds nothing but the headers.
function(saffrel_pch_host kind)
  set(host saffrel_pch_${kind})
  if(TARGET ${host})
    return()
  endif()
  set(dir ${PROJECT_SOURCE_DIR}/cmake/pch)
  if(kind STREQUAL "test")
    # Qt Core gives the same position-independent code flags as the tests that link it.
    add_executable(${host} EXCLUDE_FROM_ALL ${dir}/pch_host.cpp)
    target_link_libraries(${host} PRIVATE GTest::gtest GTest::gmock Qt5::Core)
    set(headers ${SAFFREL_PCH_STD} ${SAFFREL_PCH_GTEST})
  elseif(kind STREQUAL "gui_test")
    add_executable(${host} EXCLUDE_FROM_ALL ${dir}/pch_host.cpp)
    target_link_libraries(${host} PRIVATE GTest::gtest GTest::gmock Qt5::Widgets Qt5::Test)
    set(headers ${SAFFREL_PCH_STD} ${SAFFREL_PCH_GTEST} ${SAFFREL_PCH_QT_WIDGETS}
                ${SAFFREL_PCH_QT_TEST})
  elseif(kind STREQUAL "window_test")
    add_executable(${host} EXCLUDE_FROM_ALL ${dir}/pch_host.cpp)
    target_link_libraries(${host} PRIVATE GTest::gtest GTest::gmock Qt5::Widgets Qt5::Test
                                          Qt5::Network Qt5::Multimedia)
    set(headers ${SAFFREL_PCH_STD} ${SAFFREL_PCH_GTEST} ${SAFFREL_PCH_QT_WIDGETS}
                ${SAFFREL_PCH_QT_TEST})
  elseif(kind STREQUAL "widgets")
    add_library(${host} STATIC EXCLUDE_FROM_ALL ${dir}/pch_host.cpp)
    target_link_libraries(${host} PRIVATE Qt5::Widgets)
    set(headers ${SAFFREL_PCH_STD} ${SAFFREL_PCH_QT_WIDGETS})
  else()
    message(FATAL_ERROR "saffrel_use_pch: unknown kind ${kind}")
  endif()
  target_precompile_headers(${host} PRIVATE ${headers})
endfunction()

function(saffrel_use_pch target kind)
  if(NOT SAFFREL_PCH)
    return()
  endif()
  string(TOLOWER ${kind} kind)
  if(kind MATCHES "^(gui|window)_test$")
    # Qt Test's macros take part in its headers: every window test links it like the host.
    find_package(Qt5 5.15 REQUIRED COMPONENTS Widgets Test Network Multimedia)
    target_link_libraries(${target} PRIVATE Qt5::Test)
  elseif(kind STREQUAL "test")
    # Qt Core brings the flags of position-independent code the host was made with.
    find_package(Qt5 5.15 REQUIRED COMPONENTS Core)
    target_link_libraries(${target} PRIVATE Qt5::Core)
  endif()
  saffrel_pch_host(${kind})
  target_precompile_headers(${target} REUSE_FROM saffrel_pch_${kind})
endfunction()

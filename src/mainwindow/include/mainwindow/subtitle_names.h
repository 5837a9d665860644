// How subtitle files are named beside a video.
#pragma once

#include <string>

// The language code of a caption link's "lang=" value, safe inside a file name:
// percent-decoded, only letters, digits, "-" and "_", at most 32 bytes; empty for none.
std::string subtitleLanguageCode(const std::string& link);
// The video file's path without its extension; a dot in a folder name or a leading dot of
// the file name is no extension.
std::string subtitleBasePath(const std::string& videoPath);

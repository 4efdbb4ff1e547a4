#pragma once

#include <string>

namespace quorvane {

// Records files keep their texts one byte per character in the Windows-1252 ("ANSI") code page;
// the rest of the program speaks UTF-8. Characters that code page lacks are stored as "?".
std::string utf8ToAnsi(const std::string& utf8);
std::string ansiToUtf8(const std::string& ansi);

}  // namespace quorvane

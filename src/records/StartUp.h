#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/posix/FileSystem.h"
#include "records/FileNotice.h"
#include "records/RecordsAccess.h"
#include "records/RecordsContext.h"
#include "records/SoundSettings.h"

namespace quorvane {

inline constexpr const char* kDefaultRecordsFileName = "Zoglets Records.zog";

// The default Records file beside the program.
std::string defaultRecordsPath(const std::string& programFolder);

// The check of the default Records file: nothing when it is there and readable, otherwise the message
// (with its title) after which the program ends.
std::optional<FileNotice> checkDefaultRecordsFile(FileSystem& files, const std::string& programFolder);

// The Zoglets menu's sound items.
struct SoundItems {
    bool soundOnChecked = true;
    bool soundOffChecked = false;
    bool visible = true;  // both items and the separator before them
    bool operator==(const SoundItems&) const = default;
};
SoundItems soundItemsFor(const SoundSettings& sound);

struct StartUpResult {
    // When set, the program ends after showing the last message.
    bool endProgram = false;
    // OK boxes to show, in order.
    std::vector<FileNotice> messages;
    // The start-up Records context (games' Records file, its sound settings, the start-up list).
    RecordsContext context;
    SoundItems soundItems;
};

// Reads the names given on the command line, one argument a name, exactly as given (blanks and dots
// in folders included). Records files (.zog) and List files (.zox) build the start-up list, the first
// Records file becoming the games' Records file; saved work and old .rec files end the program with
// advice; other names are skipped. Without any Records file the default one is used.
StartUpResult readCommandLine(RecordsAccess& access, const std::vector<std::string>& names,
                              const std::string& programFolder);

// Everything start-up decides about Records: the default file check, the command line, the sound items
// and the start-up Records context.
StartUpResult startUp(RecordsAccess& access, const std::vector<std::string>& names,
                      const std::string& programFolder);

}  // namespace quorvane

/*
 * Builds FileStatus values from an errno, sorting ENOENT and EEXIST into their own failures, or
 * for a file that is not regular or too long.
 */
#include "platform/posix/FileStatus.h"

#include <cerrno>
#include <system_error>

namespace quorvane {

FileStatus FileStatus::fromErrno(int code) {
    FileStatus status;
    status.code = code;
    status.text = std::generic_category().message(code);
    switch (code) {
        case 0:
            status.failure = FileFailure::None;
            // Success carries no text, whatever the platform says for 0.
            status.text.clear();
            break;
        case ENOENT:
            status.failure = FileFailure::NotFound;
            break;
        case EEXIST:
            status.failure = FileFailure::AlreadyExists;
            break;
        default:
            status.failure = FileFailure::Other;
            break;
    }
    return status;
}

FileStatus FileStatus::notRegularFile() {
    FileStatus status;
    status.failure = FileFailure::NotRegularFile;
    status.code = EINVAL;
    status.text = "not a regular file";
    return status;
}

FileStatus FileStatus::tooLong(const std::string& text) {
    FileStatus status;
    status.failure = FileFailure::Other;
    // EFBIG sits only in code while failure stays Other, so callers tell this case apart by code
    // or text.
    status.code = EFBIG;
    status.text = text;
    return status;
}

}  // namespace quorvane

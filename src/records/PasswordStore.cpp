/*
 * Writes one password field into record 1 and reads both fields back. storePassword builds the
 * field first, blank or hashed, then opens the file exclusively, re-reads record 1 and writes it
 * back, so the other field keeps what is on disk under the lock. Each failing step answers -1,
 * leaving the cause in RecordsAccess.
 */
#include "records/PasswordStore.h"

#include <sodium.h>

#include "records/SectionIndex.h"

namespace quorvane {

std::int16_t storePassword(RecordsAccess& access, const PasswordHasher& hasher, const std::string& path,
                           PasswordKind which, const std::string& text) {
    PasswordField field = blankPasswordField();
    // Empty text and kBlankPasswordText both leave the blank field built above.
    if (!text.empty() && text != kBlankPasswordText) {
        if (!isAcceptablePassword(text)) return -1;
        std::string password = normaliseTypedPassword(text);
        bool hashed = hasher.hash(password, field);
        // The upper-cased copy is wiped whether or not hashing worked.
        sodium_memzero(password.data(), password.size());
        if (!hashed) return -1;
    }
    // The slow hash is done before the lock is taken, so other stations wait only for the write.
    std::unique_ptr<RandomAccessFile> file;
    if (access.openRecordsExclusive(path, file, AccessPurpose::Change) != 0) return -1;
    SectionIndex record1;
    if (access.readSectionIndex(path, *file, 1, record1) != 0) return -1;
    (which == PasswordKind::Regular ? record1.regularPassword : record1.masterPassword) = field;
    if (access.writeSectionIndex(path, *file, 1, record1) != 0) return -1;
    // writeSectionIndex has already flushed record 1 as a one-record change.
    file->close();
    return 0;
}

std::optional<StoredPasswords> loadPasswords(RecordsAccess& access, const std::string& path) {
    std::unique_ptr<RandomAccessFile> file;
    if (access.openRecordsShared(path, file) != 0) return std::nullopt;
    SectionIndex record1;
    if (access.readSectionIndex(path, *file, 1, record1) != 0) return std::nullopt;
    file->close();
    return StoredPasswords{record1.regularPassword, record1.masterPassword};
}

}  // namespace quorvane

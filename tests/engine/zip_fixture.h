// Zip archives written in memory for the tests of the zipped document formats (Word,
// OpenDocument, EPUB), with libzip, each entry deflated or stored, or encrypted.
#pragma once

#include <zip.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace lexiquant::test {

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool stored = false;  ///< kept as it is rather than deflated
    std::string password; ///< encrypted with it (AES-256) when not empty
};

/// The bytes of a zip archive of `entries`, in their order.
inline std::string MakeZip(const std::vector<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target)
        throw std::runtime_error("zip_source_buffer_create");
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("zip_open_from_source");
    for (const ZipEntry& entry : entries) {
        zip_source_t* data = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index =
            data ? zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0)
            throw std::runtime_error("zip_file_add " + entry.name);
        const auto at = static_cast<zip_uint64_t>(index);
        zip_set_file_compression(archive, at, entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(archive, at, 1700000000, 0);
        if (!entry.password.empty() &&
            zip_file_set_encryption(archive, at, ZIP_EM_AES_256, entry.password.c_str()) != 0)
            throw std::runtime_error("zip_file_set_encryption");
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("zip_close");

    std::string bytes;
    zip_stat_t stat;
    if (zip_source_stat(target, &stat) != 0 || zip_source_open(target) != 0)
        throw std::runtime_error("zip_source_open");
    bytes.resize(stat.size);
    if (zip_source_read(target, bytes.data(), bytes.size()) != static_cast<zip_int64_t>(stat.size))
        throw std::runtime_error("zip_source_read");
    zip_source_close(target);
    zip_source_free(target);
    return bytes;
}

} // namespace lexiquant::test

// What an installer leaves in a Wine prefix, read from outside Wine: the files under the
// folders an install writes to, and the entries of Apps & features from a .reg file that
// Wine's `reg export` wrote.
#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>

namespace e2e {

// Every file and folder under drive C's Program Files, the Start menus (the machine's
// and each user's) and the Windows Installer's cache, as paths from drive C.
std::set<std::string> InstallFolders(const std::filesystem::path& driveC);

struct AppsEntry {
    std::string name;     // DisplayName
    std::string version;  // DisplayVersion
    std::string publisher;
    bool operator==(const AppsEntry&) const = default;
};
std::ostream& operator<<(std::ostream& out, const AppsEntry& entry);

// The entries under the exported Uninstall key whose publisher is `publisher`, by the
// name of their key, the product code; none when the file is missing, as `reg export`
// leaves it for a key that is not there.
std::map<std::string, AppsEntry> AppsEntriesOf(const std::filesystem::path& regFile, const std::string& publisher);

// A .reg file's text: Wine writes it as UTF-16 with a byte-order mark.
std::string Utf8FromUtf16(const std::string& bytes);

}  // namespace e2e

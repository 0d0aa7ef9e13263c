/*
 * Reads what an install left in a Wine prefix through plain file access, without running Wine.
 * InstallFolders walks the directories under drive C into one sorted set. AppsEntriesOf decodes an
 * exported .reg file to UTF-8, groups its string values by key, then keeps the keys with the
 * wanted publisher.
 */
#include "tests/windows/wine_prefix_state.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace e2e {
namespace fs = std::filesystem;

namespace {

// A root that does not exist sets `error` and adds nothing, so a folder an install never made
// needs no check by the caller.
void AddTree(const fs::path& driveC, const fs::path& root, std::set<std::string>& paths) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        paths.insert(fs::relative(it->path(), driveC).generic_string());
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Three-byte example: 0x3074 becomes E3 81 B4.
void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// "Name"="Value" as Wine writes a string value, its backslashes and quotes escaped.
bool ParseStringValue(const std::string& line, std::string& name, std::string& value) {
    // The shortest line that fits is `""=""`, five characters. Other kinds of value, such as
    // dword, are turned down here or below.
    if (line.size() < 5 || line[0] != '"') return false;
    const std::size_t close = line.find("\"=\"");
    if (close == std::string::npos || line.back() != '"') return false;
    name = line.substr(1, close - 1);
    value.clear();
    for (std::size_t i = close + 3; i + 1 < line.size(); ++i) {
        // A backslash gives way to the character after it, so `C:\\x` in the file becomes `C:\x`.
        // The bound keeps the closing quote out of the value.
        if (line[i] == '\\' && i + 2 < line.size()) ++i;
        value += line[i];
    }
    return true;
}

}  // namespace

std::set<std::string> InstallFolders(const fs::path& driveC) {
    std::set<std::string> paths;
    const char* startMenu = "Microsoft/Windows/Start Menu";
    AddTree(driveC, driveC / "Program Files", paths);
    AddTree(driveC, driveC / "ProgramData" / startMenu, paths);
    AddTree(driveC, driveC / "windows/Installer", paths);
    std::error_code error;
    for (const fs::directory_entry& user : fs::directory_iterator(driveC / "users", error))
        AddTree(driveC, user.path() / "AppData/Roaming" / startMenu, paths);
    return paths;
}

std::ostream& operator<<(std::ostream& out, const AppsEntry& entry) {
    return out << '{' << entry.name << ", " << entry.version << ", " << entry.publisher << '}';
}

std::map<std::string, AppsEntry> AppsEntriesOf(const fs::path& regFile, const std::string& publisher) {
    std::map<std::string, std::map<std::string, std::string>> keys;
    std::istringstream text(Utf8FromUtf16(ReadAll(regFile)));
    std::string line, key, name, value;
    while (std::getline(text, line)) {
        // The file's lines end in CR LF and getline strips only the LF; a CR left behind would
        // hide the closing quote from ParseStringValue.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') key = line;
        else if (ParseStringValue(line, name, value)) keys[key][name] = value;
    }
    std::map<std::string, AppsEntry> entries;
    for (auto& [path, values] : keys) {
        // The key's name runs from the last backslash to the closing bracket: `[A\{B}]` gives
        // `{B}`.
        const std::size_t name = path.rfind('\\') + 1;
        if (values["Publisher"] == publisher)
            entries[path.substr(name, path.size() - 1 - name)] = {values["DisplayName"], values["DisplayVersion"], values["Publisher"]};
    }
    return entries;
}

std::string Utf8FromUtf16(const std::string& bytes) {
    std::string out;
    const auto unit = [&](std::size_t i) {
        // Low byte first. Without the unsigned casts, a byte of 0x80 or more could be
        // sign-extended and spoil the unit.
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            // A surrogate pair makes one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        }
        if (c != 0xFEFF) AppendUtf8(c, out);
    }
    return out;
}

}  // namespace e2e

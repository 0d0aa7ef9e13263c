// The MSI as a school's deployment runs it, under Wine in the build's prefix on a private
// Xvfb with openbox: installed quietly, the game started from its Start-menu shortcut and
// seen on screen, replaced by a rebuild of its version and by a newer MSI, not by an older
// one, and uninstalled quietly, leaving the folders an install writes to as they were. msiexec ends only once it is done, so each step is
// checked as soon as its msiexec has ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/board_player.h"
#include "tests/windows/wine_prefix_state.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kBuild = PIYOPOKO_BUILD_DIR;
const fs::path kDriveC = kBuild / "wine/prefix/drive_c";
const fs::path kScratch = kBuild / "wine/msi-test";
const std::string kPublisher = PIYOPOKO_PUBLISHER;
const std::string kTitle = "ぴよぽこ";

// What the MSI puts in Program Files, from drive C; the shortcut is looked for apart,
// since Wine puts a per-machine install's shortcut in the user's Start menu.
const char* const kInstalledFiles[] = {
    "Program Files/piyopoko/piyopoko.exe",
    "Program Files/piyopoko/licences/LICENSE.txt",
    "Program Files/piyopoko/licences/README.txt",
    "Program Files/piyopoko/licences/Apache-2.0.txt",
    "Program Files/piyopoko/licences/fonts-ipafont-gothic.copyright.txt",
    "Program Files/piyopoko/licences/fonts-motoya-l-maruberi.copyright.txt",
};
const char* const kShortcutTarget = R"(C:\Program Files\piyopoko\piyopoko.exe)";
// Where Windows Installer keeps that an upgrade code is installed, its GUID packed.
const char* const kUpgradeCodeKey = R"(HKLM\Software\Classes\Installer\UpgradeCodes\87E9B1B271024A0458F6ED248968C1BF)";
const char* const kUninstallKey = R"(HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall)";

// A bound on a hang of Wine on a loaded machine, not a pace.
constexpr double kWineLimit = 120;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string WinePath(const fs::path& path) { return "Z:" + path.generic_string(); }

std::set<std::string> Minus(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::set<std::string> left;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(left, left.end()));
    return left;
}

struct Registry {
    std::map<std::string, AppsEntry> entries;  // ours in Apps & features, by product code
    bool upgradeCodeKnown = false;

    std::vector<AppsEntry> shown() const {
        std::vector<AppsEntry> shown;
        for (const auto& [code, entry] : entries) shown.push_back(entry);
        return shown;
    }
};

class TheMsi : public ::testing::Test, protected BoardPlayer {
protected:
    TheMsi() : BoardPlayer({800, 600}, "", WindowManager::Openbox, 1, "wine-msi-") {}

    void SetUp() override {
        if (!HaveTools({"Xvfb", "openbox", "xdotool", "wine"})) GTEST_SKIP() << "needs Xvfb, openbox, xdotool and wine";
        ASSERT_TRUE(x.ok()) << "could not start Xvfb: " << x.failure();
        fs::create_directories(kScratch);
        // A run stopped half-way leaves its install behind.
        for (const auto& [code, entry] : ReadRegistry().entries) Wine({"msiexec", "/x", code, "/qn"});
    }

    // A Windows program under Wine on the test's display. Wine names the files it makes
    // in the locale's character set, and the shortcut's name is Japanese: a test run with
    // no locale would find it under another name.
    harness::Process StartWine(const std::vector<std::string>& program) {
        std::vector<std::string> argv{"env", "LC_ALL=C.UTF-8", PIYOPOKO_WINE_RUN, kBuild.string(), "96"};
        argv.insert(argv.end(), program.begin(), program.end());
        return x.start(argv);
    }

    // Runs it to its end, and gives its exit status.
    int Wine(const std::vector<std::string>& program) {
        harness::Process run = StartWine(program);
        const std::optional<harness::Ended> end = run.wait(kWineLimit);
        if (!end) Fail(program[0] + " under Wine did not end");
        return end->exited ? end->status : -1;
    }

    void Msiexec(const char* action, const std::string& msi) {
        ASSERT_EQ(Wine({"msiexec", action, WinePath(msi), "/qn"}), 0) << "msiexec " << action << ' ' << msi;
    }

    // Both keys in one Wine session; `reg export` writes no file for a key that is not there.
    Registry ReadRegistry() {
        const fs::path uninstall = kScratch / "uninstall.reg", upgrade = kScratch / "upgrade.reg";
        fs::remove(uninstall);
        fs::remove(upgrade);
        Wine({"cmd", "/c", "reg", "export", kUninstallKey, WinePath(uninstall), "/y", "&", "reg", "export",
              kUpgradeCodeKey, WinePath(upgrade), "/y"});
        return {AppsEntriesOf(uninstall, kPublisher), fs::exists(upgrade)};
    }

    // The Start-menu shortcut among what the install added.
    std::optional<fs::path> Shortcut(const std::set<std::string>& added) const {
        for (const std::string& path : added)
            if (path.ends_with("/Start Menu/Programs/" + kTitle + ".lnk")) return kDriveC / path;
        return std::nullopt;
    }

    void ExpectInstalled(const std::set<std::string>& before, const std::string& version) {
        const std::set<std::string> added = Minus(InstallFolders(kDriveC), before);
        for (const char* file : kInstalledFiles) EXPECT_TRUE(added.count(file)) << file << " not installed";
        EXPECT_EQ(ReadAll(kDriveC / kInstalledFiles[0]), ReadAll(PIYOPOKO_EXE)) << "installed a program other than the build's";
        const std::optional<fs::path> shortcut = Shortcut(added);
        ASSERT_TRUE(shortcut) << "no shortcut " << kTitle << ".lnk in a Start menu";
        EXPECT_NE(ReadAll(*shortcut).find(kShortcutTarget), std::string::npos) << "the shortcut does not start " << kShortcutTarget;
        const Registry registry = ReadRegistry();
        EXPECT_EQ(registry.shown(), std::vector<AppsEntry>({{kTitle, version, kPublisher}}));
        EXPECT_TRUE(registry.upgradeCodeKnown);
        shortcut_ = *shortcut;
    }

    // As a child starts it: the Start-menu shortcut, then the board, then its close box.
    void PlayFromTheShortcut() {
        program = StartWine({"start", "/wait", "/unix", shortcut_.string()});
        board = Window(std::string(facts::kMainWindow.caption), kWineLimit);
        WaitForBoard();
        ClickCloseBox(board);
        ExpectEndsWithStatusZero("its board was closed");
    }

    fs::path shortcut_;
};

TEST_F(TheMsi, InstallsPlaysUpgradesAndUninstalls) {
    const std::set<std::string> before = InstallFolders(kDriveC);

    ASSERT_NO_FATAL_FAILURE(Msiexec("/i", PIYOPOKO_MSI));
    ASSERT_NO_FATAL_FAILURE(ExpectInstalled(before, PIYOPOKO_VERSION));
    PlayFromTheShortcut();

    // A rebuild of the same version, as a fix given out without a new number, takes the
    // place of the first.
    ASSERT_NO_FATAL_FAILURE(Msiexec("/i", PIYOPOKO_REBUILT_MSI));
    ASSERT_NO_FATAL_FAILURE(ExpectInstalled(before, PIYOPOKO_VERSION));

    ASSERT_NO_FATAL_FAILURE(Msiexec("/i", PIYOPOKO_NEWER_MSI));
    ASSERT_NO_FATAL_FAILURE(ExpectInstalled(before, PIYOPOKO_NEWER_VERSION));
    // An older MSI deployed by mistake leaves the newer install alone.
    EXPECT_NE(Wine({"msiexec", "/i", WinePath(PIYOPOKO_MSI), "/qn"}), 0) << "the older MSI installed over the newer";
    EXPECT_EQ(ReadRegistry().shown(), std::vector<AppsEntry>({{kTitle, PIYOPOKO_NEWER_VERSION, kPublisher}}));

    ASSERT_NO_FATAL_FAILURE(Msiexec("/x", PIYOPOKO_NEWER_MSI));
    const std::set<std::string> after = InstallFolders(kDriveC);
    EXPECT_EQ(Minus(after, before), std::set<std::string>()) << "left behind by the uninstall";
    EXPECT_EQ(Minus(before, after), std::set<std::string>()) << "taken away by the install and the uninstall";
    const Registry registry = ReadRegistry();
    EXPECT_EQ(registry.shown(), std::vector<AppsEntry>()) << "still in Apps & features";
    EXPECT_FALSE(registry.upgradeCodeKnown) << "the upgrade code is still registered";
}

}  // namespace
}  // namespace e2e

// A second start while the board is up, as a child who double-clicks again, in one
// Windows session: the board already there comes to the front, restored if it was
// minimised, the second program ends with status 0, and there is still one board.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

namespace {

constexpr const wchar_t* kWindowClass = L"PlatformWin32Window";
// Wine starts a program in a few seconds; a loaded machine may take longer. A bound on a
// hang, not a pace.
constexpr DWORD kStartLimitMs = 60000;

bool Within(DWORD limitMs, const std::function<bool()>& done) {
    const ULONGLONG deadline = GetTickCount64() + limitMs;
    while (!done()) {
        if (GetTickCount64() >= deadline) return false;
        Sleep(50);
    }
    return true;
}

struct Boards {
    DWORD process = 0;  // 0: any program's
    HWND first = nullptr;
    int count = 0;
};

BOOL CALLBACK CountBoard(HWND hwnd, LPARAM lParam) {
    auto& boards = *reinterpret_cast<Boards*>(lParam);
    wchar_t name[64];
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    const bool board = GetClassNameW(hwnd, name, 64) && lstrcmpW(name, kWindowClass) == 0 &&
                       !GetWindow(hwnd, GW_OWNER) && (boards.process == 0 || boards.process == process);
    if (board) {
        if (!boards.first) boards.first = hwnd;
        ++boards.count;
    }
    return TRUE;
}

// The boards, shown or not, of one program or of all.
Boards BoardsOf(DWORD process = 0) {
    Boards boards{process};
    EnumWindows(CountBoard, reinterpret_cast<LPARAM>(&boards));
    return boards;
}

PROCESS_INFORMATION Start() {
    std::wstring command = L"\"" PIYOPOKO_EXE L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        ADD_FAILURE() << "could not start " << PIYOPOKO_EXE_NARROW << ": error " << GetLastError();
    return started;
}

TEST(SecondStart, BringsTheBoardAlreadyUpToTheFrontAndEnds) {
    const PROCESS_INFORMATION first = Start();
    ASSERT_NE(first.hProcess, nullptr);
    HWND board = nullptr;
    ASSERT_TRUE(Within(kStartLimitMs, [&] {
        board = BoardsOf(first.dwProcessId).first;
        return board && IsWindowVisible(board);
    })) << "the board never came up";
    ShowWindow(board, SW_MINIMIZE);
    ASSERT_TRUE(Within(10000, [&] { return IsIconic(board) != 0; })) << "the board could not be minimised";

    const PROCESS_INFORMATION second = Start();
    ASSERT_NE(second.hProcess, nullptr);
    ASSERT_EQ(WaitForSingleObject(second.hProcess, kStartLimitMs), WAIT_OBJECT_0) << "the second start put up a board of its own";
    DWORD status = 1;
    GetExitCodeProcess(second.hProcess, &status);
    EXPECT_EQ(status, 0u);
    EXPECT_TRUE(Within(10000, [&] { return !IsIconic(board) && GetForegroundWindow() == board; }))
        << "the first board did not come to the front";
    EXPECT_EQ(BoardsOf().count, 1);
    EXPECT_EQ(WaitForSingleObject(first.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the first program ended";

    TerminateProcess(first.hProcess, 0);
    WaitForSingleObject(first.hProcess, 10000);
    for (const PROCESS_INFORMATION& started : {first, second}) {
        CloseHandle(started.hThread);
        CloseHandle(started.hProcess);
    }
}

}  // namespace

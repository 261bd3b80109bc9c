// ticketeer-probe: what a Windows process holds, seen from outside it, for
// scripts/windows-e2e.sh's long runs.
//
//   ticketeer-probe --name PROGRAM.exe
//
// prints one line for the first process of that file name:
//   pid=N handles=N gdi=N user=N private_kb=N working_set_kb=N
// (handles: GetProcessHandleCount; gdi and user: GetGuiResources, which
// Wine answers with 0 for every process; private bytes and working set:
// GetProcessMemoryInfo). Exit code 1 when no such process runs or it
// cannot be opened, 2 for a bad command line.
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

DWORD FindProcess(const std::wstring& name) {
    HANDLE all = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (all == INVALID_HANDLE_VALUE) return 0;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    DWORD found = 0;
    for (BOOL more = Process32FirstW(all, &entry); more && !found; more = Process32NextW(all, &entry))
        if (_wcsicmp(entry.szExeFile, name.c_str()) == 0) found = entry.th32ProcessID;
    CloseHandle(all);
    return found;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3 || std::wcscmp(argv[1], L"--name") != 0) {
        std::fprintf(stderr, "usage: ticketeer-probe --name PROGRAM.exe\n");
        return 2;
    }
    const DWORD pid = FindProcess(argv[2]);
    if (!pid) return 1;
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) return 1;
    DWORD handles = 0;
    GetProcessHandleCount(process, &handles);
    const DWORD gdi = GetGuiResources(process, GR_GDIOBJECTS);
    const DWORD user = GetGuiResources(process, GR_USEROBJECTS);
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    CloseHandle(process);
    std::printf("pid=%lu handles=%lu gdi=%lu user=%lu private_kb=%llu working_set_kb=%llu\n",
                static_cast<unsigned long>(pid), static_cast<unsigned long>(handles),
                static_cast<unsigned long>(gdi), static_cast<unsigned long>(user),
                static_cast<unsigned long long>(memory.PrivateUsage / 1024),
                static_cast<unsigned long long>(memory.WorkingSetSize / 1024));
    return 0;
}

// The simulated desktop keeps the platform door's promises: its windows
// are made on the simulated desktop, its files live in memory.
#include <map>
#include <memory>

#include "platform/sim/sim_platform.h"
#include "tests/platform_contract.h"

namespace tk::contract {
namespace {

// Adapts the simulated desktop to the shared platform contract suite, which is instantiated with
// this class below. The suite reaches the platform through Door, makes windows with MakeWindow and
// reads back what those windows heard. Handlers set on each window fill the two maps, keyed by
// window id, that Presses and KeysDown return.
class SimHarness {
public:
    SimHarness() {
        auto files = std::make_unique<sim::MemoryFiles>();
        files->AddFolder(kFolder);
        // The raw pointer must be taken before the move, which empties the unique_ptr. The
        // platform then owns the files, and MakeUnreadable still reaches them through files_.
        files_ = files.get();
        platform_.SetFiles(std::move(files));
    }
    std::string Unavailable() const { return ""; }
    Platform& Door() { return platform_; }
    WindowId MakeWindow(const Rect& screen, ColorWord colour) {
        sim::SimWindowSpec spec;
        spec.rect = screen;
        spec.fill = colour;
        spec.style = kStyleVisible | kStylePopup;
        const WindowId w = platform_.NewWindow(spec);
        sim::SimWindow* window = platform_.Window(w);
        // The handler captures this harness, so the harness must not be moved or copied once a
        // window exists.
        window->onMouse = [this, w](const sim::SimMouseEvent& e) {
            if (e.kind == sim::SimMouseEvent::kDown && e.button == 0) presses_[w].push_back(e.at);
        };
        window->onKey = [this, w](const sim::SimKeyEvent& e) {
            if (e.down) keys_[w].push_back(e.virtualKey);
        };
        return w;
    }
    std::vector<Point> Presses(WindowId w) { return presses_[w]; }
    std::vector<int> KeysDown(WindowId w) { return keys_[w]; }
    std::string Folder() const { return std::string(kFolder) + "\\"; }
    std::string MakeUnreadable(const std::string& path) {
        files_->SetUnreadable(path);
        return "";
    }
    std::string EdgeCopyFault() const { return ""; }
    void Settle() {}

private:
    static constexpr const char* kFolder = "C:\\Contract";
    sim::SimPlatform platform_;
    sim::MemoryFiles* files_ = nullptr;
    std::map<WindowId, std::vector<Point>> presses_;
    std::map<WindowId, std::vector<int>> keys_;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Sim, PlatformContract, SimHarness);

}  // namespace tk::contract

/*
 * Keeps the place the file holds (stored_) apart from the window's present one (place_), so that
 * Keep can tell whether a write is due. Load has to come before the first Choose, which starts
 * from stored_; later calls start from the current position.
 */
#include "app/window_place_keeper.h"

#include "settings/settings.h"

namespace tk {

void WindowPlaceKeeper::Load(bool settingsRead) {
    writable_ = settingsRead;
    stored_ = settingsRead ? LoadWindowPlace(platform_) : std::nullopt;
}

Point WindowPlaceKeeper::Choose(int width, int height, Point current,
                                const std::vector<MonitorArea>& monitors, std::optional<Rect> browser) {
    const std::optional<Point> from = chosen_ ? std::optional<Point>(current) : stored_;
    // Worked out before chosen_ is set below, since afterwards it would always be false.
    const bool firstStart = !chosen_ && !stored_;
    chosen_ = true;
    place_ = ChooseWindowPlace(width, height, monitors, from, browser);
    if (firstStart && !browser) firstPlace_ = place_;
    return *place_;
}

std::optional<Point> WindowPlaceKeeper::ChooseBesideBrowser(int width, int height,
                                                            const std::vector<MonitorArea>& monitors,
                                                            const Rect& browser) {
    // Either way out clears firstPlace_, so moving back to the opening place later does not revive
    // the offer.
    if (!firstPlace_ || place_ != firstPlace_) {
        firstPlace_.reset();
        return std::nullopt;
    }
    firstPlace_.reset();
    place_ = ChooseWindowPlace(width, height, monitors, std::nullopt, browser);
    return place_;
}

void WindowPlaceKeeper::Moved(Point topLeft, bool minimised) {
    if (!minimised) place_ = topLeft;
}

FileResult WindowPlaceKeeper::Keep() {
    if (!writable_ || !place_ || place_ == stored_) return FileResult{};
    const FileResult saved = SaveWindowPlace(platform_, *place_);
    // After a failed write stored_ stays as it was, so the next Keep tries again.
    if (saved) stored_ = place_;
    return saved;
}

}  // namespace tk

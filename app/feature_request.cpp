/*
 * Saves the user's text unchanged as one time-stamped file, after refusing blank text so that no
 * folder is made for it. The result uses the bug report's ReportOutcome.
 */
#include "app/feature_request.h"

#include "app/reports_folder.h"
#include "platform/platform.h"

namespace tk {

ReportOutcome WriteFeatureRequest(Platform& platform, const std::string& text, const CalendarTime& now) {
    ReportOutcome out;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        out.error = "Please describe the feature first.";
        return out;
    }
    std::string folder = MakeReportsFolder(platform);
    if (folder.empty()) {
        out.error = "The reports folder beside the program could not be made.";
        return out;
    }
    // Stays set when the write fails; callers must look at ok, not at path.
    out.path = folder + "\\feature-" + ReportStamp(now) + ".txt";
    if (const FileResult written = platform.WriteFile(out.path, text); !written) {
        out.error = "The file " + out.path + " could not be written: " + written.reason + ".";
        return out;
    }
    out.ok = true;
    return out;
}

}  // namespace tk

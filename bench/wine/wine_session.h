// One Wine session for a run of the bench, in the build folder's own prefix, on the
// bench's display. The session's wineserver is kept up for the whole run (persistent),
// so that each program measured starts as it would on a desktop where Wine already
// runs: its own loader and the program, not the server and Wine's services besides.
#pragma once

#include <string>
#include <vector>

#include "tests/harness/process.h"
#include "tests/harness/x_display.h"

namespace bench {

class WineSession {
public:
    // Sets the prefix's density as the display settings would (tools/wine_run.sh, which
    // makes the prefix on first use and ends any session before it), then starts the
    // session's server and one program through it, so that Wine's services are up.
    WineSession(harness::XDisplay& x, int dpi);
    // Ends the session, and every program still in it.
    ~WineSession();
    WineSession(const WineSession&) = delete;
    WineSession& operator=(const WineSession&) = delete;

    bool ok() const { return ok_; }
    int dpi() const { return dpi_; }
    // The command that runs the Windows program in the session. Its process is the one
    // that runs the program: the shell and Wine's loader exec into it.
    std::vector<std::string> command(const std::string& exe, const std::vector<std::string>& arguments = {}) const;

private:
    std::vector<std::string> inWineEnv(const std::string& script, const std::vector<std::string>& arguments) const;
    bool run(const std::vector<std::string>& argv, double limit);

    harness::XDisplay& x_;
    int dpi_;
    harness::Process server_;
    bool ok_ = false;
};

}  // namespace bench

#pragma once

#include <thread>

namespace app {

// Starts fontconfig on a helper thread: reading the user's font configuration
// and font cache, which the first window with text needs, overlaps the start
// of the application object (the connection to the display, the platform
// plugin). Join() before the first widget is made. The user's fonts and
// fontconfig settings are read exactly as Qt would read them.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void Join();

private:
    std::thread thread_;
};

}  // namespace app

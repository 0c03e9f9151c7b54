/*
 * Holds one instance of each program window in a function-local static, created by the first call
 * to its accessor and handed out by reference after that. Forms::topic maps a main-menu label
 * index to its topic window, and DestroyAll tears every window down in a fixed order.
 */
#include "Forms.h"

#include "shell/MainMenu.h"
#include "shell/Setting.h"
#include "shell/frmSplash.h"
#include "topics/continuous/ContinuousFrm.h"
#include "topics/diff/DiffFrm.h"
#include "topics/distribution/DistributionFrm.h"
#include "topics/histogram/HistogramFrm.h"
#include "topics/sigtest/SigTestFrm.h"

#include <memory>

namespace Forms {
namespace {
struct Windows
{
    // Destroyed in reverse order: topic windows before the menu they call.
    std::unique_ptr<Setting> setting;
    std::unique_ptr<frmSplash> splash;
    std::unique_ptr<MainMenu> menu;
    std::unique_ptr<HistogramFrm> histogram;
    std::unique_ptr<DistributionFrm> distribution;
    std::unique_ptr<ContinuousFrm> continuous;
    std::unique_ptr<SigTestFrm> sigTest;
    std::unique_ptr<DiffFrm> diff;
};

Windows &windows()
{
    static Windows w;
    return w;
}

// Creates the window on the first call for its slot and returns that same object on every later
// call; the slot keeps ownership.
template <class T> T &get(std::unique_ptr<T> &slot)
{
    if (!slot)
        slot = std::make_unique<T>();
    return *slot;
}
} // namespace

MainMenu &mainMenu()
{
    return get(windows().menu);
}
frmSplash &splash()
{
    return get(windows().splash);
}
Setting &setting()
{
    return get(windows().setting);
}
HistogramFrm &histogram()
{
    return get(windows().histogram);
}
DistributionFrm &distribution()
{
    return get(windows().distribution);
}
ContinuousFrm &continuous()
{
    return get(windows().continuous);
}
SigTestFrm &sigTest()
{
    return get(windows().sigTest);
}
DiffFrm &diff()
{
    return get(windows().diff);
}

// The indices follow the order of the menu's topic captions. Any other value, including the -1
// that the menu's openTopicWindow passes for an unmatched tag, gives nullptr.
TopicFrm *topic(int index)
{
    switch (index) {
    case 0:
        return &histogram();
    case 1:
        return &distribution();
    case 2:
        return &continuous();
    case 3:
        return &sigTest();
    case 4:
        return &diff();
    default:
        return nullptr;
    }
}

// Resets the windows in the reverse of their declaration order, topic windows before the menu, so
// the next accessor call builds a fresh window.
void DestroyAll()
{
    Windows &w = windows();
    w.diff.reset();
    w.sigTest.reset();
    w.continuous.reset();
    w.distribution.reset();
    w.histogram.reset();
    w.menu.reset();
    w.splash.reset();
    w.setting.reset();
}

} // namespace Forms

#pragma once

// The program's windows. Each is a single instance, created on first use and
// kept until the program ends: a handler may still be running below a nested
// event loop when its window is closed, so a window is hidden, never deleted.
class MainMenu;
class frmSplash;
class Setting;
class TopicFrm;
class HistogramFrm;
class DistributionFrm;
class ContinuousFrm;
class SigTestFrm;
class DiffFrm;

namespace Forms {

MainMenu &mainMenu();
frmSplash &splash();
Setting &setting();
HistogramFrm &histogram();
DistributionFrm &distribution();
ContinuousFrm &continuous();
SigTestFrm &sigTest();
DiffFrm &diff();
// The topic window for a main-menu label index, 0 to 4.
TopicFrm *topic(int index);

// Tests start each case from fresh windows.
void DestroyAll();

} // namespace Forms

// What assistive technology finds of the program's own tool windows (the Context and Compare
// windows, plain widgets made windows): a window, not a pane, named by its title, so that a
// screen reader says which window opened.
#pragma once

class QWidget;

/// Has Qt offer `window` to assistive technology as a window; called as the window is made.
void OfferAsWindow(QWidget* window);

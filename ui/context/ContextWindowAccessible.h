// What assistive technology finds of the Context window: a window (not a pane), named by its
// title, so that a screen reader says which word's occurrences it lists as it opens.
#pragma once

/// Has Qt offer every Context window as a window; the window calls it when made, since Qt
/// forgets its factories with the application.
void InstallContextWindowAccessible();

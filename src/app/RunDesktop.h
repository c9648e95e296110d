#pragma once

// Starts the desktop program. It lives in a module of its own that is loaded
// only here, so that command-line runs never load the GUI libraries.
int RunDesktop(int argc, char** argv);

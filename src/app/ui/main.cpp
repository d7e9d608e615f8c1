#include "app/ui/kordat_app.h"

// Entry point; RunKordat does all the work and returns the exit status.
int main(int argc, char** argv) { return RunKordat(argc, argv); }

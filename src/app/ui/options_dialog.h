#pragma once

class HelpTopics;
class QWidget;
class TDokument;

// "Opcje" (Tffdopcje): the four boxes of the duty options, modal. Closing by
// "Koniec" or Esc stores them (there is no cancel); a plan whose boxes changed
// is marked modified, so the change is not lost unasked. Returns whether a
// box changed.
bool EditOptions(TDokument& doc, HelpTopics& help, QWidget* parent);

#pragma once

// The busy cursor shown during long operations. The program installs the
// implementation (the Qt override cursor in the desktop application); without
// one nothing is shown.
class BusyCursor {
public:
    virtual ~BusyCursor() = default;
    // Remember the current cursor and show the hourglass.
    virtual void Push() = 0;
    // Put the remembered cursor back.
    virtual void Pop() = 0;
};

// Installs the program's busy cursor; returns the previous one.
BusyCursor* SetBusyCursor(BusyCursor* cursor);

// Scoped guard: the hourglass while it lives, the previous cursor after,
// also when the guarded code ends by an exception.
class KlepsydrKursor {
public:
    KlepsydrKursor();
    ~KlepsydrKursor();
    KlepsydrKursor(const KlepsydrKursor&) = delete;
    KlepsydrKursor& operator=(const KlepsydrKursor&) = delete;

private:
    BusyCursor* cursor_;
};

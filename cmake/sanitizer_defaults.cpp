// Linked into every program and test of a sanitizer build. LeakSanitizer
// reads these at every leak check: what the libraries below keep on purpose,
// or lose inside themselves, is not Kordat's leak and must not fail a test or
// turn a program's exit status into a failure.
//  - fontconfig's configuration, which Qt never releases (it does not call
//    FcFini);
//  - a cut the branch-and-cut solver clones and drops inside its own search
//    (the clone's vectors are the indirect part).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:OsiRowCut::clone\n"
           "leak:CoinPackedVector::reserve\n";
}

// The EditorConfig library loses a few bytes of a `.editorconfig` file it cannot parse (its handle
// is destroyed all the same); the leak checker would report them at exit. They are not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libeditorconfig\n"; }

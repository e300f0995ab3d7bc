// Under LeakSanitizer: fontconfig keeps its font caches for the life of the process, which
// the text fields these tests build reach through Pango. Nothing of ours is suppressed.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

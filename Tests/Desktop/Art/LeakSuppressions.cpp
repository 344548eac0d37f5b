/// Fontconfig keeps its configuration until exit behind offsets, which the leak sanitizer cannot follow.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

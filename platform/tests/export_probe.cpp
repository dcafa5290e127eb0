// A library whose non-static helper must stay invisible: the version script
// and hidden visibility together leave only the listed function exported.
extern "C" {
__attribute__((visibility("default"))) int ExportProbe_Helper() { return 41; }
__attribute__((visibility("default"))) int ExportProbe_Answer() { return ExportProbe_Helper() + 1; }
}

// The screens library needs one translation unit until the first screen arrives.
namespace gw { int screensVersion() { return 1; } }

// The framework library needs at least one translation unit until its views arrive.
namespace tv { int frameworkVersion() { return 1; } }

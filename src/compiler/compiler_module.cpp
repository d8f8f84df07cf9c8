// Placeholder so the compiler library has a translation unit until its first source lands.
namespace compiler_module_anchor { [[maybe_unused]] static int unused = 0; }

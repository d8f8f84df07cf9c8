// Placeholder so the common library has a translation unit until its first source lands.
namespace common_module_anchor { [[maybe_unused]] static int unused = 0; }

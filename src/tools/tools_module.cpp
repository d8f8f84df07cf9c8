// Placeholder so the tools library has a translation unit until its first source lands.
namespace tools_module_anchor { [[maybe_unused]] static int unused = 0; }

// Placeholder so the toolkit library has a translation unit until its first source lands.
namespace toolkit_module_anchor { [[maybe_unused]] static int unused = 0; }

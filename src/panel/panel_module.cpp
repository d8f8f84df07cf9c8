// Placeholder so the panel library has a translation unit until its first source lands.
namespace panel_module_anchor { [[maybe_unused]] static int unused = 0; }

// Placeholder so the player library has a translation unit until its first source lands.
namespace player_module_anchor { [[maybe_unused]] static int unused = 0; }

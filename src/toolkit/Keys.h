#pragma once

namespace toolkit {

// Key codes (key down) and characters (key press) with the old runtime's numbers.
namespace keys {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
} // namespace keys

// Modifier state of a key or mouse event (flags, as the old runtime numbered them).
enum class Shift : int { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };
constexpr Shift operator|(Shift a, Shift b) { return static_cast<Shift>(static_cast<int>(a) | static_cast<int>(b)); }
constexpr bool has(Shift s, Shift flag) { return (static_cast<int>(s) & static_cast<int>(flag)) != 0; }

// Mouse buttons held during a mouse event (flags).
enum class MouseButton : int { None = 0, Left = 1, Right = 2, Middle = 4 };

} // namespace toolkit

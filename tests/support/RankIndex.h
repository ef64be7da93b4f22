#pragma once

// The odds' rank indices by name, for writing compositions and up cards in tests: the ace is 0,
// a two 1, ... and every ten-value card 9.
namespace rankIndex {
constexpr int A = 0, two = 1, three = 2, four = 3, five = 4, six = 5, seven = 6, eight = 7, nine = 8,
              T = 9;
}

#pragma once

#include <cstdint>
#include <functional>

// A source of whole numbers from 1 to n. The game uses BJ_utils::getRandomNumber; tests and
// simulations pass a seeded or stacked source so that every deal can be reproduced.
using RandomSource = std::function<int16_t(int16_t n)>;

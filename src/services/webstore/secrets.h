#pragma once

#include "engine/storage/files.h"

#include <string>
#include <string_view>

/// Making, hashing and keeping what opens an account.
namespace Secrets {

/// That many random bytes as hexadecimal digits.
std::string random(std::size_t bytes);
/// What is stored in place of a random secret.
std::string fingerprint(std::string_view secret);
/// What a log may show of one.
std::string masked(std::string_view secret);

/// Salted, and slow on purpose: about a tenth of a second.
std::string hashPassword(std::string_view password);
bool passwordFits(const std::string& hash, std::string_view password);

/// The path of a file in the web store's folder, which lies in the data folder.
std::string pathOf(std::string_view name);
/// Writes such a file so that only its owner can read it. Throws `std::system_error`.
void write(std::string_view name, std::string_view bytes,
           Files::Durability durability = Files::Durability::survivesPowerLoss);

} // namespace Secrets

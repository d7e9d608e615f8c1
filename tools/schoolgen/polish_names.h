#pragma once

#include <span>
#include <string>
#include <string_view>

// Polish first names and surnames for generated teachers, in UTF-8.
std::span<const std::string_view> FemaleFirstNames();
std::span<const std::string_view> MaleFirstNames();
// Surnames in their masculine form.
std::span<const std::string_view> Surnames();

// The feminine form of a surname: Kowalski -> Kowalska, Zawadzki -> Zawadzka;
// surnames without an adjectival ending (Nowak, Wójcik) stay as they are.
std::string FeminineSurname(std::string_view surname);

#pragma once

#include "schoolgen/seeded_random.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Polish first names and surnames for generated teachers, in UTF-8.
std::span<const std::string_view> FemaleFirstNames();
std::span<const std::string_view> MaleFirstNames();
// Surnames in their masculine form.
std::span<const std::string_view> Surnames();

// Polish alphabetical order of two Windows-1250 texts (ą after a, ł after l, ...).
bool PolishLess(const std::string& a, const std::string& b);

// The feminine form of a surname: Kowalski -> Kowalska, Zawadzki -> Zawadzka;
// surnames without an adjectival ending (Nowak, Wójcik) stay as they are.
std::string FeminineSurname(std::string_view surname);

// A teacher's name as the plan files hold it, in Windows-1250.
// As the timetable file keeps a teacher: the name is the surname (the
// choice list's letter filter matches it), the second name the first name.
struct TeacherName {
    std::string Name; // the surname
    std::string SecondName; // the first name
};

// `count` different teachers, three in four of them women, in Polish
// alphabetical order of surname and first name, as a timetable program
// lists them.
std::vector<TeacherName> GenerateTeacherNames(int count, SeededRandom& random);

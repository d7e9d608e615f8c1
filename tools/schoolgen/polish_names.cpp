/*
 * Supplies Polish first names and surnames and turns them into a sorted, duplicate-free list of
 * teacher names. GenerateTeacherNames shuffles the surnames and walks them in a cycle. For each
 * teacher it draws the sex and a first name, and redraws until the (surname, first name) pair is
 * new. It then converts both to Windows-1250 and sorts with PolishLess, whose order comes from
 * CollationRank. The tables hold UTF-8, but PolishLess ranks Windows-1250 bytes, so conversion
 * must come before sorting.
 */
#include "schoolgen/polish_names.h"

#include "model/cp1250.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace {

// Most teachers in Polish schools are women.
constexpr int FemalePercent = 75;

constexpr std::array<std::string_view, 48> Female = {
    "Anna", "Maria", "Katarzyna", "Małgorzata", "Agnieszka", "Barbara", "Ewa", "Krystyna",
    "Elżbieta", "Magdalena", "Joanna", "Aleksandra", "Monika", "Teresa", "Danuta", "Natalia",
    "Karolina", "Marta", "Beata", "Dorota", "Jolanta", "Iwona", "Grażyna", "Halina",
    "Żaneta", "Bożena", "Urszula", "Renata", "Justyna", "Paulina", "Agata", "Izabela",
    "Sylwia", "Jadwiga", "Łucja", "Edyta", "Wioletta", "Hanna", "Zofia", "Alicja",
    "Ewelina", "Kinga", "Marzena", "Lidia", "Weronika", "Gabriela", "Aneta", "Bogumiła",
};

constexpr std::array<std::string_view, 36> Male = {
    "Piotr", "Krzysztof", "Andrzej", "Tomasz", "Paweł", "Jan", "Michał", "Marcin",
    "Jakub", "Adam", "Łukasz", "Grzegorz", "Mateusz", "Wojciech", "Mariusz", "Dariusz",
    "Zbigniew", "Jerzy", "Maciej", "Rafał", "Kamil", "Robert", "Sławomir", "Józef",
    "Przemysław", "Bartłomiej", "Szymon", "Zdzisław", "Mirosław", "Stanisław", "Jacek", "Artur",
    "Dominik", "Konrad", "Radosław", "Leszek",
};

// Masculine forms only; FeminineSurname derives the women's forms. With more than 84 teachers the
// cycle in GenerateTeacherNames reuses surnames, and only the first name then tells those teachers
// apart.
constexpr std::array<std::string_view, 84> Family = {
    "Nowak", "Kowalski", "Wiśniewski", "Wójcik", "Kowalczyk", "Kamiński", "Lewandowski", "Zieliński",
    "Szymański", "Woźniak", "Dąbrowski", "Kozłowski", "Jankowski", "Mazur", "Wojciechowski", "Kwiatkowski",
    "Krawczyk", "Kaczmarek", "Piotrowski", "Grabowski", "Zając", "Pawłowski", "Michalski", "Król",
    "Wieczorek", "Jabłoński", "Wróbel", "Nowakowski", "Majewski", "Olszewski", "Stępień", "Malinowski",
    "Jaworski", "Adamczyk", "Dudek", "Nowicki", "Pawlak", "Górski", "Witkowski", "Walczak",
    "Sikora", "Baran", "Rutkowski", "Michalak", "Szewczyk", "Ostrowski", "Tomaszewski", "Pietrzak",
    "Zalewski", "Wróblewski", "Jasiński", "Marciniak", "Bąk", "Zawadzki", "Sadowski", "Jakubowski",
    "Duda", "Włodarczyk", "Wilk", "Chmielewski", "Borkowski", "Sokołowski", "Szczepański", "Sawicki",
    "Lis", "Kucharski", "Mazurek", "Kubiak", "Kalinowski", "Wysocki", "Łuczak", "Żak",
    "Ślusarczyk", "Błaszczyk", "Żukowski", "Czarnecki", "Kaczmarczyk", "Głowacki", "Gołębiowski", "Śliwiński",
    "Przybylski", "Kołodziej", "Żmuda", "Ćwikliński",
};

bool EndsWith(std::string_view text, std::string_view tail)
{
    // The size test comes first so that substr never starts past the end; an empty tail always
    // matches.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Polish alphabetical order of Windows-1250 letters, capitals as small letters.
int CollationRank(unsigned char ch)
{
    // A letter's rank is its index in Alphabet. Capitals and Smalls are parallel: a capital found
    // at position p becomes Smalls[p], just as ASCII capitals are lowered above, so capital and
    // small letters rank alike.
    static constexpr std::string_view Alphabet = "a\xB9"
                                                 "bc\xE6"
                                                 "de\xEA"
                                                 "fghijkl\xB3"
                                                 "mn\xF1"
                                                 "o\xF3"
                                                 "pqrs\x9C"
                                                 "tuvwxyz\x9F\xBF";
    static constexpr std::string_view Capitals = "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
    static constexpr std::string_view Smalls = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF";
    if (ch >= 'A' && ch <= 'Z')
        ch = static_cast<unsigned char>(ch - 'A' + 'a');
    if (const auto p = Capitals.find(static_cast<char>(ch)); p != std::string_view::npos)
        ch = static_cast<unsigned char>(Smalls[p]);
    const auto rank = Alphabet.find(static_cast<char>(ch));
    // Bytes not in Alphabet rank 100 plus their value, above every letter because Alphabet is far
    // shorter than 100. A space ranks 132 and the digit '1' ranks 149, so such bytes keep byte
    // order among themselves and sort after letters.
    return rank == std::string_view::npos ? 100 + ch : static_cast<int>(rank);
}


} // namespace

bool PolishLess(const std::string& a, const std::string& b)
{
    // A proper prefix sorts first. Texts that differ only in case compare equal, so neither is
    // less.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return CollationRank(static_cast<unsigned char>(x)) < CollationRank(static_cast<unsigned char>(y));
    });
}

std::span<const std::string_view> FemaleFirstNames() { return Female; }
std::span<const std::string_view> MaleFirstNames() { return Male; }
std::span<const std::string_view> Surnames() { return Family; }

// Works on UTF-8 bytes, and the final "i" is one byte. So "Zawadzki" loses one byte to "Zawadzk"
// and gains "a", giving "Zawadzka".
std::string FeminineSurname(std::string_view surname)
{
    // -ski, -cki and -dzki are adjectives: their final "i" becomes "a".
    if (EndsWith(surname, "ski") || EndsWith(surname, "cki") || EndsWith(surname, "dzki"))
        return std::string(surname.substr(0, surname.size() - 1)) + "a";
    return std::string(surname);
}

std::vector<TeacherName> GenerateTeacherNames(int count, SeededRandom& random)
{
    // The constant table is copied so that the shuffle reorders only this teacher list.
    std::vector<std::string_view> surnames(Family.begin(), Family.end());
    random.Shuffle(surnames);
    std::set<std::pair<std::string, std::string>> taken;
    std::vector<TeacherName> names;
    for (int t = 0; t < count; ++t) {
        const bool female = random.Chance(FemalePercent);
        const auto firstNames = female ? FemaleFirstNames() : MaleFirstNames();
        // Teacher t takes surnames[t % 84], so teacher 84 shares a surname with teacher 0.
        const std::string_view surname = surnames[static_cast<std::size_t>(t) % surnames.size()];
        std::pair<std::string, std::string> name;
        // Only the first name is redrawn; the surname and sex stay, and the pair's surname comes
        // first, as in TeacherName.
        do {
            const auto first = firstNames[static_cast<std::size_t>(random.Below(static_cast<int>(firstNames.size())))];
            name = {female ? FeminineSurname(surname) : std::string(surname), std::string(first)};
        } while (!taken.insert(name).second);
        names.push_back({Utf8ToCp1250(name.first), Utf8ToCp1250(name.second)});
    }
    // Orders by surname, and by first name only when surnames are equal.
    std::sort(names.begin(), names.end(), [](const TeacherName& a, const TeacherName& b) {
        if (a.Name != b.Name)
            return PolishLess(a.Name, b.Name);
        return PolishLess(a.SecondName, b.SecondName);
    });
    return names;
}

#include "schoolgen/polish_names.h"

#include <array>

namespace {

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
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

} // namespace

std::span<const std::string_view> FemaleFirstNames() { return Female; }
std::span<const std::string_view> MaleFirstNames() { return Male; }
std::span<const std::string_view> Surnames() { return Family; }

std::string FeminineSurname(std::string_view surname)
{
    // -ski, -cki and -dzki are adjectives: their final "i" becomes "a".
    if (EndsWith(surname, "ski") || EndsWith(surname, "cki") || EndsWith(surname, "dzki"))
        return std::string(surname.substr(0, surname.size() - 1)) + "a";
    return std::string(surname);
}

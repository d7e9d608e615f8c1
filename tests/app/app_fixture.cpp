/*
 * Builds the small duty plan the CLI tests share, and writes or reads whole files as raw bytes.
 * SmallDutyPlan fills a school of four teachers, three rooms and eight lessons. It gives every
 * teacher the same limits, and sets six moments, two areas and a 2 × 6 duty table.
 */
#include "app_fixture.h"

#include "model/indices.h"
#include "support/school_builder.h"

#include <fstream>
#include <iterator>

TDokument SmallDutyPlan()
{
    TDokument doc;
    doc.Szkola = SchoolBuilder({3, 3})
                     .Teachers(4)
                     .Classes(2)
                     .Rooms(3)
                     .Subjects(2)
                     .Lessons({
                         {0, 0, 0, 0, 0}, {0, 0, 0, 0, 1}, // teacher 0 in room 0, slots 0-1
                         {1, 1, 1, 1, 1}, {1, 1, 1, 1, 2}, // teacher 1 in room 1, slots 1-2
                         {2, 0, 2, 1, 3}, {2, 0, 2, 1, 4}, // teacher 2 in room 2, slots 3-4
                         {3, 1, 1, 0, 4}, {3, 1, 1, 0, 5}, // teacher 3 in room 1, slots 4-5
                     })
                     .Build();
    for (TNaucz& t : doc.Szkola.Nauczle) {
        t.DutyCountLimit = 3;
        t.DutyMinutesLimit = 60;
    }
    // The candidates test reads this mark as teacher 3's ban at moment 2.
    doc.Szkola.Nauczle[3].Availability[2].Mark = 1;

    TDyzurowanie& duty = doc.Dyzurowanie;
    duty.Momenty.Resize(6);
    // Names repeat przed 1–3. Moments m = 1 and 4 are the long 15-minute ones and the rest last 10
    // minutes, so info counts two long breaks.
    for (int m = 0; m < 6; ++m) {
        TMoment& moment = duty.Momenty[static_cast<std::size_t>(m)];
        moment.Name = "przed " + std::to_string(m % 3 + 1);
        moment.Minutes = static_cast<std::uint8_t>(m % 3 == 1 ? 15 : 10);
        moment.Long = m % 3 == 1 ? 1 : 0;
    }
    duty.Momenty[5].Colour = 0x00FFFF;
    duty.Rejony.Resize(2);
    duty.Rejony[0].Name = "Parter";
    duty.Rejony[0].Rooms = TUCharWektor{0, 1};
    duty.Rejony[1].Name = "Boisko";
    duty.Rejony[1].Rooms = TUCharWektor{2};
    duty.Rejony[1].Colour = 0x00FF00;
    duty.Dyzury.Resize(2, 6);
    duty.Dyzury.Fill(NoIndex);
    // Teacher 0 holds area 0 moment 1 and teacher 2 holds area 1 moment 3; the tests count the 252
    // cell as the one entry ban.
    duty.Dyzury.Set(0, 1, 0);
    duty.Dyzury.Set(1, 3, 2);
    duty.Dyzury.Set(1, 5, 252);
    duty.Opcje.Bytes[3] = 7;
    duty.Opcje.Bytes[0] = 1;

    TStanOkna& moments = doc.Okna[WindowId::Moments];
    moments.Left = 321;
    moments.Width = 500;
    moments.Grid.SetSzerIo(1, 123);
    moments.Grid.SetEkstraKolorZmiana(0);
    doc.Okna[WindowId::Statistics].Grid.SetIlx(4);
    doc.Okna.Automat = 0;
    return doc;
}

std::string WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

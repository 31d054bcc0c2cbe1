/*
 * Looks up the names of a country and its divisions through the application server. LocalQuerys
 * returns four names for four codes, and DiviPol writes them into fields of a dataset that is
 * being edited.
 */
#include "tests/library/library_fixture.h"

namespace torvix {
namespace {

struct PoliticalDivision : LibraryOnDatabase {
    PoliticalDivision() {
        database.run(
            "INSERT INTO gn_paise (cod_pais, nom_pais) VALUES (0, 'NINGUNO'), (57, 'COLOMBIA');\n"
            "INSERT INTO gn_divip VALUES (57, 5, 0, 0, 'ANTIOQUIA'), (57, 5, 1, 0, 'MEDELLÍN'), "
            "(57, 5, 1, 14, 'POBLADO')");
    }
};

TEST_F(PoliticalDivision, NamesComeFromListsThatAreFetchedOnce) {
    // Codes may be text or floating point. Once a level is not found, those below it are missing
    // too, but a null or zero last code gives an empty name. Country 0 counts as not found
    // although the table has it.
    const std::pair<VariantArray, const char*> cases[] = {
        {{57, 5, 1, 14}, "COLOMBIA|ANTIOQUIA|MEDELLÍN|POBLADO"},
        {{"57", 5.0, 1, 7}, "COLOMBIA|ANTIOQUIA|MEDELLÍN|NO EXISTE"},
        {{57, 9, 1, 0}, "COLOMBIA|NO EXISTE|NO EXISTE|"},
        {{0, Null, 1, Null}, "NO EXISTE|NO EXISTE|NO EXISTE|"},
    };
    for (const auto& [codes, expected] : cases) {
        // The old content shows whether a name was really overwritten, even by an empty one.
        QStringList names(4, "stale");
        library.LocalQuerys(server, codes[0], codes[1], codes[2], codes[3], names[0], names[1], names[2],
                            names[3]);
        EXPECT_EQ(names.join('|'), expected);
        // From the second case on, the names can come only from the list already fetched.
        database.run("DELETE FROM gn_divip");
    }
}

TEST_F(PoliticalDivision, TheServersAnswersGoIntoTheNamedFields) {
    constexpr FieldDef kFields[] = {{"A", ftString}, {"B", ftString}, {"C", ftString}, {"D", ftString}};
    TClientDataSet address(nullptr, "Address", kFields);
    address.createDataSet();
    address.append();
    // Codes and fields pair up by position, so the country goes to "D".
    library.DiviPol(server, address, {57, 5, 9, Null}, {"D", "C", "B", "A"});
    address.post();
    const Row named = {"", "NO EXISTE", "ANTIOQUIA", "COLOMBIA"};
    EXPECT_EQ(address.recordAt(0), named);

    address.append();
    // A code that can't be converted fails before any field is written.
    EXPECT_THAT(errorOf([&] { library.DiviPol(server, address, {57, "x"}, {"A"}); }), Mentions("'x'"));
    EXPECT_TRUE(address.field("A").isNull());
    // With more fields than codes the error comes only at the second field, when the first is
    // already filled.
    EXPECT_THROW(library.DiviPol(server, address, {57}, {"A", "B"}), IndexError);
    EXPECT_EQ(address.field("A").asString(), "COLOMBIA");
}

}  // namespace
}  // namespace torvix

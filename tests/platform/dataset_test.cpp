/*
 * Exercises the in-memory dataset: index order, exact lookup, calculated fields, refusal of
 * unsuitable values, and the XML packet that carries its rows. The fixture opens an empty dataset
 * for each test, and rows enter through append, setValue and post, which must follow in that
 * order. Packets are checked both as text and by loading them back.
 */
#include "platform/data/client_dataset.h"
#include "tests/support/helpers.h"

namespace torvix {
namespace {

constexpr FieldDef kFields[] = {
    {"CODE", ftSmallint}, {"AMOUNT", ftFloat}, {"NAME", ftString, 5}, {"NOTE", ftMemo}, {"DAY", ftDateTime}};

struct DataSet : testing::Test {
    DataSet() { data.createDataSet(); }

    // Values go to the fields by position in kFields, and fields beyond the end of the row stay
    // Null. If setValue throws, the new row is left pending and post is not reached.
    void add(const Row& values) {
        data.append();
        for (size_t i = 0; i < values.size(); ++i)
            data.field(kFields[i].name).setValue(values[i]);
        data.post();
    }

    TClientDataSet data{nullptr, "Data", kFields};
};

TEST_F(DataSet, KeepsItsIndexOrderAndLocatesExactly) {
    // Names match in any case. Sorted by code and then amount, the rows run 9/-1, 9/5, 9/5, 10/2,
    // and the two equal keys keep their order of entry, so "b" comes before "c".
    data.setIndexFieldNames("code;amount");
    for (const Row& row : {Row{10, 2, "d"}, Row{9, 5, "b"}, Row{9, 5, "c"}, Row{9, -1, "a"}})
        add(row);
    QString names;
    for (data.first(); !data.eof(); data.next())
        names += data.field("name").asString();
    EXPECT_EQ(names, "abcd");

    // A floating 9.0 finds the smallint 9, but text must match in case. Looking for Null finds
    // nothing although every row has a Null note, and a failed search leaves the cursor where it
    // was.
    EXPECT_TRUE(data.Locate("CODE;NAME", {9.0, "c"}));
    EXPECT_FALSE(data.Locate("CODE;NAME", {9, "C"}));
    EXPECT_FALSE(data.Locate("NOTE", {Null}));
    EXPECT_EQ(data.field("NAME").asString(), "c");
    // A row added after a search must be found too, so whatever speeds up Locate has to follow
    // later changes.
    add({1, 0, "new"});
    EXPECT_TRUE(data.Locate("CODE;NAME", {1, "new"}));
}

// A scan or a sort for each row would not end within the test's time limit.
TEST_F(DataSet, CopesWithAHundredThousandRowsAndCalculatesOnlyThoseVisited) {
    constexpr int kRows = 100'000;
    int calculated = 0;
    data.OnCalcFields = [&](TDataSet&) { ++calculated; };
    data.setIndexFieldNames("AMOUNT");
    // Descending amounts make every new row go to the front of the index, an unfavourable order
    // for insertion.
    for (int i = kRows; i > 0; --i)
        add({1, i});
    data.first();
    EXPECT_EQ(data.recordAt(kRows - 1)[1], kRows);
    EXPECT_EQ(data.field("AMOUNT").asInteger(), 1);
    // Two calculations for 100,000 rows: appending and sorting must not run the event row by row.
    EXPECT_EQ(calculated, 2);
    for (int i = 1; i <= kRows; ++i)
        ASSERT_TRUE(data.Locate("AMOUNT", {i}));
}

TEST_F(DataSet, RefusesWhatItCannotHoldAndAnyUseWhenClosed) {
    // A smallint ends at 32767 and holds whole numbers only. Both attempts leave an unposted row,
    // which cancel has to discard so that the dataset is empty again.
    EXPECT_THROW(add({70000}), DatabaseError);
    EXPECT_THROW(add({1.5}), DatabaseError);
    data.cancel();
    EXPECT_TRUE(data.isEmpty());
    // With no row being added or edited, even a valid value is refused.
    EXPECT_THROW(data.field("CODE").setValue(1), DatabaseError);
    EXPECT_THROW(data.field("OTHER"), DatabaseError);
    data.close();
    EXPECT_THROW(data.field("AMOUNT").asFloat(), DatabaseError);
}

TEST_F(DataSet, SurvivesARoundTripThroughItsPacket) {
    // NAME holds five characters, so only "Muñoz" is kept. The note's line breaks, tab and quotes
    // must be escaped, as XML would otherwise normalise or misread them inside an attribute, and
    // 0.1 + 0.2 needs 17 digits to come back equal.
    add({-3, 0.1 + 0.2, "Muñoz y más", "a\r\n\t<b> & \"c\"\n", date(2017, 8, 31, 23, 59)});
    add({Null, 1e-300, ""});
    const QString packet = data.XMLData();
    EXPECT_THAT(
        packet,
        Mentions(R"(<DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="CODE" fieldtype="i2"/>)"));
    EXPECT_THAT(packet, Mentions(R"(<FIELD attrname="NOTE" fieldtype="bin.hex" SUBTYPE="Text"/>)"));
    EXPECT_THAT(packet, Mentions(R"(<ROW CODE="-3" AMOUNT="0.30000000000000004" NAME="Muñoz" )"));

    TClientDataSet copy(nullptr, "Copy", kFields);
    copy.setXMLData(packet);
    ASSERT_EQ(copy.recordCount(), 2);
    EXPECT_EQ(copy.recordAt(0), data.recordAt(0));
    // The empty text must not turn into Null, nor the missing fields into empty texts.
    EXPECT_EQ(copy.recordAt(1), (Row{Null, 1e-300, "", Null, Null}));
}

TEST_F(DataSet, AControlCharacterDoesNotSpoilItsPacket) {
    // XML 1.0 cannot hold character 1, so the packet carries the replacement character and can
    // still be loaded.
    add({1, 2, "a\x01z"});
    data.setXMLData(data.XMLData());
    EXPECT_EQ(data.field("NAME").asString(), "a\uFFFDz");
}

}  // namespace
}  // namespace torvix

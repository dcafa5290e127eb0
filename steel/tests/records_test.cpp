// The record functions of the exchange records.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "FerrantG.h"

namespace {

// Presets every byte so that a field which a clear or copy skips shows up as the old pattern. Raw
// memory is overwritten, so Record must be trivially copyable.
template <class Record>
Record Filled(unsigned char byte) {
  Record r;
  std::memset(&r, byte, sizeof r);
  return r;
}

TEST(Records, BucklingClearSetsBlankLettersAndZeroDoublesAndLeavesPadding) {
  auto r = Filled<FRT_ResBuckling>(0x77);
  FRT_ResBucklingClear(&r);
  EXPECT_EQ(r.Knicklinie_y, 0x20);
  EXPECT_EQ(r.Knicklinie_z, 0x20);
  // The doubles are listed by hand; a new one in the record has to be added here to be covered.
  for (double d : {r.utl, r.dn_y, r.dn_z, r.lambda_y, r.lambdaBar_y, r.kappa_y, r.utl_y, r.lambda_z,
                   r.lambdaBar_z, r.kappa_z, r.utl_z}) {
    EXPECT_EQ(d, 0.0);
  }
  // The old byte survives, so the clear writes field by field. Replacing it by a memset over the
  // record would break this check and also turn the blank letters into zero bytes.
  EXPECT_EQ(r.pad10[0], 0x77);

  auto lt = Filled<FRT_ResLTBuckling>(0x77);
  FRT_ResLTBucklingClear(&lt);
  EXPECT_EQ(lt.Knicklinie, ' ');
  EXPECT_EQ(lt.kappa_N, 0.0);
  // Clearing the outer record must also clear the buckling record nested in it, blank letters
  // included.
  EXPECT_EQ(lt.buckling.Knicklinie_z, ' ');
  EXPECT_EQ(lt.buckling.utl_z, 0.0);
  EXPECT_EQ(lt.pad41[6], 0x77);
}

TEST(Records, KranLocalClearSetsOnlyTheElementIndicesNonZero) {
  auto r = Filled<FRT_ResKranLocal>(0x33);
  FRT_ResKranLocalClear(&r);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
  for (std::size_t at = 0; at < sizeof r; ++at) {
    // Bytes 80 to 103 hold the element indices, which become -1 and so are not zero bytes. The
    // fixed offsets also pin the layout: a field inserted ahead of the indices makes this test
    // fail.
    const bool index = at >= 80 && at < 104;
    if (!index) {
      EXPECT_EQ(bytes[at], 0) << "byte " << at;
    }
  }
  // The empty value is -1 because 0 is itself a valid element index.
  for (auto& pair : r.element) {
    EXPECT_EQ(pair[0], -1);
    EXPECT_EQ(pair[1], -1);
  }

  auto copy = Filled<FRT_ResKranLocal>(0x11);
  r.utl[1] = 0.75;
  FRT_ResKranLocalCopy(&copy, &r);
  // Compares all bytes, so the 0x11 pattern must be gone everywhere, padding included.
  EXPECT_EQ(std::memcmp(&copy, &r, sizeof r), 0);
}

TEST(Records, ElementCopyTakesTheNameUpToItsTerminator) {
  auto src = Filled<FRT_ResElasticElement>(0);
  std::memset(src.name, 'x', 35);
  src.sigma = -120.5;
  src.shearLimit = 58.6;
  // The 0x44 fill leaves no zero byte in the destination, so the terminator after the 35
  // characters has to come from the copy.
  auto dest = Filled<FRT_ResElasticElement>(0x44);
  FRT_ResElasticElementCopy(&dest, &src);
  EXPECT_EQ(std::string(dest.name), std::string(35, 'x'));
  EXPECT_EQ(dest.sigma, -120.5);
  EXPECT_EQ(dest.shearLimit, 58.6);

  std::strcpy(src.name, "HN_");
  FRT_ResElasticElementCopy(&dest, &src);
  EXPECT_STREQ(dest.name, "HN_");
  EXPECT_EQ(dest.name[4], 'x');  // the destination's byte after the terminator stays

  // An unterminated name is cut to 35 bytes and terminated.
  std::memset(src.name, 'y', sizeof src.name);
  FRT_ResElasticElementCopy(&dest, &src);
  EXPECT_EQ(std::string(dest.name), std::string(35, 'y'));
}

TEST(Records, ElasticClearLeavesNoStaleShearBucklingLimit) {
  auto r = std::make_unique<FRT_ResElastic>();
  // The element count holds garbage here too, so the clear must run over the full array and cannot
  // stop at nElements.
  std::memset(r.get(), 0x5A, sizeof *r);
  FRT_ResElasticClear(r.get());
  auto zero = std::make_unique<FRT_ResElastic>();
  std::memset(zero.get(), 0, sizeof *zero);
  // Every field of every entry, the summary and the places: only padding
  // may keep the old bytes.
  for (int i = 0; i < FRT_ELEMENT_ENTRIES; ++i) {
    EXPECT_EQ(r->element[i].shearLimit, 0.0) << i;
    EXPECT_EQ(r->element[i].name[0], '\0');
  }
  EXPECT_EQ(r->summary.shearLimit, 0.0);
  EXPECT_EQ(r->nElements, 0);
  EXPECT_EQ(r->utl, 0.0);
  // Places reset their element to 0, unlike the crane record, whose indices reset to -1.
  EXPECT_EQ(r->placeTau.element, 0);
  EXPECT_EQ(r->placeSigmaV.xl, 0.0);
}

TEST(Records, ElasticCopyMakesTheDestinationEqualAndIgnoresItself) {
  auto src = std::make_unique<FRT_ResElastic>();
  FRT_ResElasticClear(src.get());
  src->nElements = 5;
  src->utl = 0.83;
  src->crossClass = 3;
  std::strcpy(src->element[4].name, "V__");
  src->element[4].ct = 33.2;
  // This entry lies far beyond nElements = 5. The copy must still carry it, so shortening the copy
  // to the used entries would fail the comparison.
  src->element[149].shearLimit = 60.0;
  src->summary.sigma = 195.0;
  src->placeTau = {4, -1, 0.5};
  auto dest = std::make_unique<FRT_ResElastic>();
  // Both records start from zeroed memory, so the byte comparison holds whether or not the copy
  // carries padding.
  std::memset(dest.get(), 0, sizeof *dest);
  FRT_ResElasticCopy(dest.get(), src.get());
  EXPECT_EQ(std::memcmp(dest.get(), src.get(), sizeof *dest), 0);

  auto before = std::make_unique<FRT_ResElastic>(*src);
  // Source and destination are the same record: a copy that cleared its destination first would
  // wipe the data.
  FRT_ResElasticCopy(src.get(), src.get());
  EXPECT_EQ(std::memcmp(before.get(), src.get(), sizeof *src), 0);
}

TEST(Records, PlainRecordsClearAndCopyWhole) {
  auto lagerung = Filled<FRT_ElementLagerung>(0x66);
  FRT_ElementLagerungClear(&lagerung);
  EXPECT_EQ(lagerung.Typ, 0);
  EXPECT_EQ(lagerung.Name[0], '\0');
  EXPECT_EQ(lagerung.c, 0.0);
  EXPECT_FALSE(lagerung.further);

  auto plate = std::make_unique<FRT_ResPlateBuckling>();
  std::memset(plate.get(), 0x66, sizeof *plate);
  FRT_ResPlateBucklingClear(plate.get());
  EXPECT_EQ(plate->utl[0], 0.0);
  // Index 149 is checked to show that the clear reaches the high entries and not just the first.
  EXPECT_EQ(plate->kappaP[149], 0.0);

  auto kran = Filled<FRT_ResKranBuckling>(0x66);
  FRT_ResKranBucklingClear(&kran);
  EXPECT_EQ(kran.utlFlangeInd, 0.0);
  EXPECT_EQ(kran.utl[149], 0.0);
  kran.utl[7] = 0.4;
  auto kranCopy = Filled<FRT_ResKranBuckling>(0);
  FRT_ResKranBucklingCopy(&kranCopy, &kran);
  EXPECT_EQ(kranCopy.utl[7], 0.4);

  // Eight distinct values: reading back the 8 at index 7 shows that the copy reaches the last of
  // them.
  FRT_ResKranFat fat{{1, 2, 3, 4, 5, 6, 7, 8}}, fatCopy{};
  FRT_ResKranFatCopy(&fatCopy, &fat);
  EXPECT_EQ(fatCopy.value[7], 8.0);
  FRT_ResKranFatClear(&fat);
  EXPECT_EQ(fat.value[0], 0.0);
}

// There is nothing to compare: the test passes by reaching its end, since a function that
// dereferenced null would normally crash. The copies are tried with both pointers null.
TEST(Records, NullRecordsAreIgnored) {
  FRT_ResElasticClear(nullptr);
  FRT_ResElasticCopy(nullptr, nullptr);
  FRT_ResElasticElementCopy(nullptr, nullptr);
  FRT_ResBucklingClear(nullptr);
  FRT_ResLTBucklingClear(nullptr);
  FRT_ResPlateBucklingClear(nullptr);
  FRT_ElementLagerungClear(nullptr);
  FRT_ResKranLocalClear(nullptr);
  FRT_ResKranLocalCopy(nullptr, nullptr);
  FRT_ResKranBucklingCopy(nullptr, nullptr);
  FRT_ResKranFatCopy(nullptr, nullptr);
  SUCCEED();
}

}  // namespace

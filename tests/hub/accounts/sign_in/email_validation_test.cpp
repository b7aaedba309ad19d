/*
 * Pins down which e-mail addresses the sign-in accepts, first one by one from a table and then as
 * a delimited list.
 */
#include "hub/accounts/sign_in/email_validation.h"

#include <gtest/gtest.h>

namespace orbisk::test {
namespace {

struct Address {
    const char* text;
    bool isValid;
};

class EmailValidationTest : public testing::TestWithParam<Address> {};

TEST_P(EmailValidationTest, JudgesTheAddress)
{
    EXPECT_EQ(EmailValidation::IsValidEmailAddress(GetParam().text), GetParam().isValid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Addresses, EmailValidationTest,
                         testing::Values(Address{"  a@b.c\t", true}, Address{"a@b", false}, Address{"a@b.c.d", true},
                                         Address{"a@b-c.d", true}, Address{".a@b.c", false}, Address{"-a@b.c", false},
                                         Address{"a@b.c.", false}, Address{"a..b@c.d", false}, Address{"a.@b.c", false},
                                         Address{"a@.b.c", false}, Address{"a!#%&@b.c", true},
                                         Address{"o'neill@school.ua", true}, Address{"a@b!c.d", false},
                                         Address{"ä@ö.ü", true}, Address{"учень@школа.укр", true},
                                         Address{"a@b@c.d", false}, Address{"", false}, Address{"   ", false},
                                         Address{"a@b-.c", false}, Address{"a b@c.d", false}));

TEST(EmailListValidationTest, CountsOnlyTheAddressesThatAreThere)
{
    EXPECT_TRUE(EmailValidation::IsValidEmailAddressDelimitedList("a@b.c; d@e.f", ';'));
    EXPECT_TRUE(EmailValidation::IsValidEmailAddressDelimitedList("a@b.c;;", ';'));
    EXPECT_FALSE(EmailValidation::IsValidEmailAddressDelimitedList("; ;", ';'));
    EXPECT_FALSE(EmailValidation::IsValidEmailAddressDelimitedList("a@b.c;x", ';'));
}

} // namespace
} // namespace orbisk::test

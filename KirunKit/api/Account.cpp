/*
 * Derives a sign-in endpoint's provider name from the kind of proof it holds.
 */
#include "KirunKit/api/Account.h"

using namespace Qt::StringLiterals;

namespace kirun {

QString SignInEndpoint::provider() const
{
    // A proof type without a matching overload here fails to compile.
    struct Name
    {
        QString operator()(const SignIn::Apple&) const { return u"apple"_s; }
        QString operator()(const SignIn::Google&) const { return u"google"_s; }
        QString operator()(const SignIn::LinkedIn&) const { return u"linkedin"_s; }
        QString operator()(const SignIn::Dev&) const { return u"dev"_s; }
    };
    return std::visit(Name {}, proof);
}

} // namespace kirun

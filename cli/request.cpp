// SPDX-License-Identifier: MIT
#include "cli/request.h"

#include "analysis/conversions.h"
#include "analysis/errors.h"

namespace nash2x2::cli {

// Turns the payoff words and optional n of a run into a Request. Exactly PayoffFields.size() words
// make a seven-payoff state; another count goes into the eight affine payoffs. ReadRequest catches
// the InputError a conversion throws and hands back its message.
void ReadRequestPayoffs(std::span<const std::string_view> payoffs, Request& request)
{
    if (payoffs.size() == PayoffFields.size()) {
        SevenPayoffs state;
        for (std::size_t i = 0; i < PayoffFields.size(); ++i)
            state.*PayoffFields[i] = StrToInt(payoffs[i]);
        request.state = state;
        return;
    }
    // Clears the state a reused request may hold from an earlier game, since General() takes its
    // absence to mean the eight-payoff form.
    request.state.reset();
    for (std::size_t i = 0; i < request.payoffs.size() && i < payoffs.size(); ++i)
        request.payoffs[i] = ParseAffine(payoffs[i]);
}

std::optional<Request> ReadRequest(const Options& options, std::string& error)
{
    try {
        const std::vector<std::string_view> payoffs(options.payoffs.begin(), options.payoffs.end());
        Request request;
        ReadRequestPayoffs(payoffs, request);
        if (options.n)
            request.n = ParseN(*options.n);
        return request;
    } catch (const InputError& failure) {
        error = failure.Message();
    }
    return std::nullopt;
}

} // namespace nash2x2::cli

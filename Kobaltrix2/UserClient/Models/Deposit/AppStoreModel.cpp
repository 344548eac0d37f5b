/*
 * Logs the id but not the receipt text, then appends both to a queue that GetUnsentReceipts can
 * read.
 */
#include "Kobaltrix2/UserClient/Models/Deposit/AppStoreModel.h"

#include "Vaskor/Trace.h"

namespace Kx2
{

void AppStoreModel::SendReceipt(const std::string& receipt, const std::string& id)
{
    Vaskor::Trace::Warn("SendReceipt", "The portal takes no receipts from this game",
                        {Vaskor::Sprintf("  id: %s", id)});
    m_receipts.PushBack({receipt, id});
}

} // namespace Kx2

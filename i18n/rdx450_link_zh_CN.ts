<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rdx::ControllerLink</name>
    <message>
        <source>Warning</source>
        <comment>port selection</comment>
        <translation>通讯口设置错误</translation>
    </message>
    <message>
        <source>The Com%1 can&apos;t open! Please select other one!</source>
        <translation>Com%1口打开错误！请重新设置！</translation>
    </message>
    <message>
        <source>The Com%1 can&apos;t open: this user may not use %2.</source>
        <translation>Com%1口打开错误：当前用户无权使用 %2。</translation>
    </message>
    <message>
        <source>Add the user %1 to the group %2 (sudo adduser %1 %2), then log out and log in again.</source>
        <translation>请将用户 %1 加入 %2 组（sudo adduser %1 %2），然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>Communication failure!</source>
        <translation>通讯失败！</translation>
    </message>
    <message>
        <source>%1 - unavailable</source>
        <translation>%1 - 不可用</translation>
    </message>
    <message>
        <source>%1 has a lock file of a program that has ended, which this user may not remove: %2.</source>
        <translation>%1 有一个已结束程序留下的锁文件，当前用户无权删除：%2。</translation>
    </message>
    <message>
        <source>%1 is locked by an unknown program: %2.</source>
        <translation>%1 被未知程序锁定：%2。</translation>
    </message>
    <message>
        <source>%1 is in use by process %2.</source>
        <translation>%1 正被进程 %2 占用。</translation>
    </message>
    <message>
        <source>%1 is in use by process %2 (%3).</source>
        <translation>%1 正被进程 %2（%3）占用。</translation>
    </message>
    <message>
        <source>.</source>
        <comment>end of a sentence</comment>
        <translation>。</translation>
    </message>
    <message>
        <source>Ask the administrator for read and write access to %1.</source>
        <translation>请管理员为 %1 开放读写权限。</translation>
    </message>
    <message>
        <source>%1 belongs to the group %2, which may not read and write it: ask the administrator to give it to a group of serial users (such as dialout) and to add the user %3 to that group.</source>
        <translation>%1 属于 %2 组，该组不能读写它：请管理员把它交给串口用户组（例如 dialout），并将用户 %3 加入该组。</translation>
    </message>
    <message>
        <source>%1 belongs to the group root: ask the administrator to give it to a group of serial users (such as dialout) and to add the user %2 to that group.</source>
        <translation>%1 属于 root 组：请管理员把它交给串口用户组（例如 dialout），并将用户 %2 加入该组。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a network address: write tcp://HOST:PORT with a port from 1 to 65535.</source>
        <translation>“%1”不是网络地址：请按 tcp://主机:端口 填写，端口为 1 到 65535。</translation>
    </message>
    <message>
        <source>%1 refused the connection: nothing accepts connections at that port (the serial server&apos;s port must be in its raw TCP mode).</source>
        <translation>%1 拒绝连接：该端口没有程序接受连接（串口服务器的端口须设为原始 TCP 透传模式）。</translation>
    </message>
    <message>
        <source>The host of %1 was not found: check the name.</source>
        <translation>找不到 %1 的主机：请检查名称。</translation>
    </message>
    <message>
        <source>%1 cannot be reached: there is no route to it on the network.</source>
        <translation>无法到达 %1：网络上没有通往它的路由。</translation>
    </message>
    <message>
        <source>%1 did not accept a connection within %2 ms: check the address and the network.</source>
        <translation>%1 在 %2 毫秒内未接受连接：请检查地址和网络。</translation>
    </message>
    <message>
        <source>The connection to %1 was closed by the other end.</source>
        <translation>与 %1 的连接已被对方关闭。</translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2.</source>
        <translation>连接 %1 失败：%2。</translation>
    </message>
</context>
<context>
    <name>rdx::TrafficLog</name>
    <message>
        <source>Transactions: %1  Answered: %2  Failed: %3</source>
        <translation>事务：%1  已应答：%2  失败：%3</translation>
    </message>
    <message>
        <source>Retries: %1</source>
        <translation>重试：%1</translation>
    </message>
    <message>
        <source>Answer time: -</source>
        <translation>应答时间：-</translation>
    </message>
    <message>
        <source>Answer time min/median/max: %1/%2/%3 ms</source>
        <translation>应答时间 最小/中位/最大：%1/%2/%3 ms</translation>
    </message>
</context>
<context>
    <name>rdx::TrafficModel</name>
    <message>
        <source>%1 (discarded: %2)</source>
        <translation>%1（已丢弃：%2）</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能码</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>寄存器</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Answer (ms)</source>
        <translation>应答 (ms)</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>接收</translation>
    </message>
</context>
<context>
    <name>rdx::TrafficWindow</name>
    <message>
        <source>Traffic</source>
        <translation>通讯监视</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Save as text...</source>
        <translation>另存为文本...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Save traffic</source>
        <translation>保存通讯记录</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The traffic could not be saved to %1: %2</source>
        <translation>通讯记录无法保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>rdx::TransactionReport</name>
    <message>
        <source>answered</source>
        <translation>已应答</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>wrong length</source>
        <translation>长度错误</translation>
    </message>
    <message>
        <source>bad CRC</source>
        <translation>CRC 错误</translation>
    </message>
    <message>
        <source>stale frame discarded</source>
        <translation>已丢弃过期帧</translation>
    </message>
    <message>
        <source>refused: busy</source>
        <translation>拒绝：忙</translation>
    </message>
    <message>
        <source>port closed</source>
        <translation>端口已关闭</translation>
    </message>
    <message>
        <source>device gone</source>
        <translation>设备已断开</translation>
    </message>
    <message>
        <source>not sendable</source>
        <translation>无法发送</translation>
    </message>
    <message>
        <source>line busy</source>
        <translation>线路忙</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>被拒绝</translation>
    </message>
    <message>
        <source>echo mismatch</source>
        <translation>回送不符</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>非法功能码</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>非法数据地址</translation>
    </message>
    <message>
        <source>illegal data value</source>
        <translation>非法数据值</translation>
    </message>
    <message>
        <source>server device failure</source>
        <translation>从站设备故障</translation>
    </message>
    <message>
        <source>acknowledge</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>server device busy</source>
        <translation>从站设备忙</translation>
    </message>
    <message>
        <source>memory parity error</source>
        <translation>存储奇偶校验错误</translation>
    </message>
    <message>
        <source>gateway path unavailable</source>
        <translation>网关路径不可用</translation>
    </message>
    <message>
        <source>gateway target device failed to respond</source>
        <translation>网关目标设备无响应</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>异常 %1</translation>
    </message>
    <message>
        <source>exception %1 (%2)</source>
        <translation>异常 %1（%2）</translation>
    </message>
    <message>
        <source>value %1 sent, %2 echoed</source>
        <translation>发送值 %1，回送 %2</translation>
    </message>
    <message>
        <source>the module refused the request: %1</source>
        <translation>模块拒绝了请求：%1</translation>
    </message>
    <message>
        <source>the echo has a bad CRC</source>
        <translation>回送帧 CRC 错误</translation>
    </message>
    <message>
        <source>the echo does not match the request: %1</source>
        <translation>回送帧与请求不符：%1</translation>
    </message>
    <message>
        <source>connection lost</source>
        <translation>连接断开</translation>
    </message>
</context>
</TS>
